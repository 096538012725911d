// End-to-end tests of the Edit commands; written with the commands.
